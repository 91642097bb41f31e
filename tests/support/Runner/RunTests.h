#pragma once

#include "support/Base/Sandbox.h"

namespace tolvane {

/// Runs the program's tests, each in a fresh `sandbox` and with no background work left over from the one before.
int runTests(Sandbox& sandbox);

} // namespace tolvane
