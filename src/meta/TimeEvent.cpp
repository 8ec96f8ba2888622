/*
 * Each lifecycle hook passes its moment to CastAt, and the one equal to invokeAt starts a
 * coroutine that waits and then raises OnTimeEnd.
 */
#include "meta/TimeEvent.h"

namespace freekick {

void TimeEvent::Awake() {
  RegisterOperation("CastTimeEvent", &TimeEvent::CastTimeEvent);
  CastAt(magicMethods::Awake);
}

void TimeEvent::OnEnable() {
  CastAt(magicMethods::OnEnable);
}

void TimeEvent::Start() {
  CastAt(magicMethods::Start);
}

void TimeEvent::CastAt(magicMethods moment) {
  if (invokeAt == moment) CastTimeEvent();
}

void TimeEvent::CastTimeEvent() {
  StartCoroutine(Wait());
}

engine::Routine TimeEvent::Wait() {
  co_await engine::WaitForSeconds(time);
  OnTimeEnd.Raise();
}

}  // namespace freekick
