#pragma once

#include <string_view>

// Where there is no GPU, Mesa's software renderer draws the game, and it pays for every pixel that it shades. The
// display spares it what it can there; on a GPU it draws every frame as it always has.
namespace SoftwareRenderer {

// The tallest picture that the software renderer draws, in pixels: a phone's screen, and the size at which the game's
// pictures are checked. A larger window shows it enlarged, and costs little more.
inline constexpr int kTallestScreen = 1170;

// Whether the renderer that GL_RENDERER names draws on the processor.
bool Names(std::string_view glRenderer);

// The software renderer starts a thread for each core, and at the game's size most of them spend their time waiting
// for each other. Call before the first context is made: a number that the user set is kept.
void LimitThreads();

}  // namespace SoftwareRenderer
