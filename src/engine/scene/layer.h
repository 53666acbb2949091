#pragma once

#include <cstdint>
#include <initializer_list>

// A physics layer, 0 to 31. The game names them.
enum class Layer : std::uint8_t {};

// A set of layers: `{Layers::Breakable, Layers::Border}`, or a single layer.
struct LayerMask {
    constexpr LayerMask() = default;
    constexpr LayerMask(Layer layer) : bits(1u << static_cast<int>(layer)) {}
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (Layer layer : layers) bits |= LayerMask(layer).bits;
    }

    static constexpr LayerMask All() {
        LayerMask mask;
        mask.bits = ~0u;
        return mask;
    }
    constexpr bool Contains(Layer layer) const { return (bits & LayerMask(layer).bits) != 0; }

    std::uint32_t bits = 0;
};
