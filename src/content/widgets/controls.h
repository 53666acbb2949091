#pragma once

#include "content/widgets/indicators.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"

// A bar with a knob to drag, 520 x 110.
Widget<Slider> SliderControl(SceneObject& parent, std::string name, Color color = Palette::Cyan);
// An on-off switch, 150 x 110.
Widget<Toggle> Switch(SceneObject& parent, std::string name);
// A line to type in, 600 x 110.
Widget<TextField> TextInput(SceneObject& parent, std::string name);
