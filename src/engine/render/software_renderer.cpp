#include "engine/render/software_renderer.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

// Enough to draw a frame of the heaviest fight well within a sixtieth of a second, at little cost in waiting.
constexpr unsigned kThreads = 3;

}  // namespace

bool SoftwareRenderer::Names(std::string_view glRenderer) {
    constexpr std::array kNames{"llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader"};
    return std::ranges::any_of(kNames, [&](std::string_view name) { return glRenderer.find(name) != glRenderer.npos; });
}

void SoftwareRenderer::LimitThreads() {
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kThreads);
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}
