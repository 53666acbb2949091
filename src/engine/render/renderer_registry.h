#pragma once

#include <cstdint>
#include <vector>

class BloomVolume;
class Camera;
class Renderer;

// Everything of this launch that is enabled and takes part in drawing.
class RendererRegistry {
public:
    struct Entry {
        Renderer* renderer;
        std::uint64_t arrival;  // rises with each renderer that is enabled
    };

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    const std::vector<Entry>& Renderers() const { return entries; }  // in no order

    std::vector<Camera*> cameras;
    std::vector<BloomVolume*> bloomVolumes;

private:
    std::vector<Entry> entries;
    std::uint64_t arrivals = 0;
};
