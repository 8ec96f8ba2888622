/*
 * Points ShowRate at an empty function, so it can be called before a prompt is attached.
 */
#include "meta/MetaSeams.h"

namespace freekick {
namespace {

void NoPrompt() {}

}  // namespace

std::function<void()> MetaSeams::ShowRate = NoPrompt;

void MetaSeams::Reset() {
  ShowRate = NoPrompt;
}

}  // namespace freekick
