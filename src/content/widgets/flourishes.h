#pragma once

#include "content/widgets/basics.h"

class ShineAnimationWithIndepentTimeScale;

// Small motions that draw the eye. All but the pattern go on while the game is paused. One or two to a screen.

// A band of light that crosses the picture now and then. Every SolidButton has one on its background.
ShineAnimationWithIndepentTimeScale& AddShine(Renderer& picture, float restSeconds = 2.2f, float strength = 0.5f);
// A quicker, fainter gleam, for something precious.
void AddGleam(Renderer& picture);
// A slow glow in the picture's own colour, up to `intensity` (100 is white-hot).
void AddGlowPulse(Renderer& picture, float intensity = 25, float seconds = 1.2f);
// Lets a card's frame breathe.
void AddBreathing(Image& frame);

// An arc of light that runs round what is selected: a frame by default, or any other outline. It fills its parent.
Widget<Image> SelectionRing(SceneObject& parent, Color color, Sprite outline = "ui/outline");
// A faint, drifting lattice to lie behind a page.
Widget<Image> Lattice(SceneObject& parent, Vec2 size, Color color);
