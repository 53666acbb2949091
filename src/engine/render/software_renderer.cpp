#include "engine/render/software_renderer.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

// Two share the drawing of a frame almost perfectly; a third takes hardly less time and a quarter more work.
constexpr unsigned kThreads = 2;

}  // namespace

bool SoftwareRenderer::Names(std::string_view glRenderer) {
    constexpr std::array kNames{"llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader"};
    return std::ranges::any_of(kNames, [&](std::string_view name) { return glRenderer.find(name) != glRenderer.npos; });
}

void SoftwareRenderer::LimitThreads() {
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kThreads);
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}
