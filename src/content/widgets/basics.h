#pragma once

#include "content/widgets/palette.h"
#include "content/widgets/widget.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// Any sprite of assets/art, stretched or nine-sliced. No sprite is a plain colour.
Widget<Image> Picture(SceneObject& parent, std::string name, Sprite sprite, Color color = kWhite);
Widget<Image> Icon(SceneObject& parent, std::string name, Sprite sprite, float size, Color color = kWhite);

// Frames with the cut corners: a quiet one, a sunken one, and a bright outline over a dark fill of the same hue.
Widget<Image> Panel(SceneObject& parent, std::string name);
Widget<Image> Inset(SceneObject& parent, std::string name);
Widget<Image> Card(SceneObject& parent, std::string name, Color accent);

// A soft pool of light to put behind something precious, and a thin dividing line.
Widget<Image> Halo(SceneObject& parent, float size, Color color);
Widget<Image> Divider(SceneObject& parent, float width, Color color = Palette::Edge);

// One line, 600 wide until it is sized; a taller one wraps. It shrinks before it overflows.
Widget<Text> Label(SceneObject& parent, std::string name, Caption caption = {}, float fontSize = 40,
                   Color color = Palette::Text);
Widget<Text> LeftLabel(SceneObject& parent, std::string name, Caption caption = {}, float fontSize = 40,
                       Color color = Palette::Text);
// The wide, glowing heading of a screen.
Widget<Text> Title(SceneObject& parent, Caption caption, Color color = Palette::Text);
