#pragma once

#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"
#include "publisher_sdk/debugger/custom_debugger.h"

using DebuggerPages = std::vector<std::shared_ptr<Kestrix::Pellory::Debugger::CustomDebugger>>;

// A hidden pop-up with a tab for each page.
SceneObject& BuildDebuggerOverlay(SceneObject& parent, DebuggerPages pages);
