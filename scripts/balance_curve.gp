# The casual player's win rate and three-star rate along the map, with the starting gear and the best.
set terminal png size 1200,500
set output out
set title "Casual player along the map"
set xlabel "level (story 1-60, then events E0-E12)"
set ylabel "% of attempts"
set yrange [0:100]
set key outside right
set grid ytics
set xtics rotate by -60 font ",7"
set arrow from 14.5, graph 0 to 14.5, graph 1 nohead dt 3
set arrow from 29.5, graph 0 to 29.5, graph 1 nohead dt 3
set arrow from 44.5, graph 0 to 44.5, graph 1 nohead dt 3
set arrow from 59.5, graph 0 to 59.5, graph 1 nohead dt 2 lw 2
plot data using 1:3:xtic(2) with linespoints lw 2 pt 7 ps 0.6 title "win, starting gear", \
     data using 1:4 with linespoints lw 2 pt 5 ps 0.6 title "3 stars, starting gear", \
     data using 1:5 with lines dt 2 title "win, best gear", \
     data using 1:6 with lines dt 2 title "3 stars, best gear"
