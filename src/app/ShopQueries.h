#pragma once

namespace freekick {

// Scenario queries of the shop and the customization screen: selected KIND (the worn item's index),
// owned KIND INDEX (True/False), browse KIND (the browsing index), analytics (the last event as
// category|action|label|value) and analyticsCount CATEGORY (events of that category since the start).
void RegisterShopQueries();

}  // namespace freekick
