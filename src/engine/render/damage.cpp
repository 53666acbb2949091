/*
 * Finds which cells of a picture differ between two recorded frames. Compare() turns each quad
 * into a hash, a box of pixels and a flag, pairs equal hashes of the two frames, and marks the
 * cells under whatever found no steady partner. Join() then makes the rectangles and the sums from
 * those marks, so Touches() and Rectangles() answer for the last Compare(). The quads of that
 * frame stay behind as the ones to compare with next.
 */
#include "engine/render/damage.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/math/numbers.h"
#include "engine/render/joined_runs.h"

namespace {

std::uint64_t Mix(std::uint64_t hash, std::uint64_t word) {
    // Word and hash are mixed unevenly, so the order of the words counts. The rotation brings high
    // bits down, since a multiplication carries only upwards.
    hash ^= word * 0x9E3779B97F4A7C15ULL;
    return ((hash << 27) | (hash >> 37)) * 0xC2B2AE3D27D4EB4FULL;
}

// Of the bytes of `count` values, which hold only floats.
template <class T>
std::uint64_t HashOf(std::uint64_t hash, const T* values, std::size_t count) {
    // The second loop reads four bytes at a time and would run past the end if the size were no
    // multiple of four. For example, 36 bytes are read as four words of eight and one of four.
    static_assert(sizeof(T) % sizeof(float) == 0);
    const auto* bytes = reinterpret_cast<const unsigned char*>(values);
    const std::size_t size = sizeof(T) * count;
    std::size_t at = 0;
    for (std::uint64_t word = 0; at + sizeof(word) <= size; at += sizeof(word)) {
        std::memcpy(&word, bytes + at, sizeof(word));
        hash = Mix(hash, word);
    }
    for (std::uint32_t word = 0; at < size; at += sizeof(word)) {
        std::memcpy(&word, bytes + at, sizeof(word));
        hash = Mix(hash, word);
    }
    return hash;
}

// The cells that hold the pixels whose centres may lie in a box, as first and last cell across and up; empty where it
// lies outside the grid.
glm::ivec4 CellsOf(glm::vec4 box, Pixels cells) {
    // Rounds down before the cast, which would otherwise turn -0.125 into cell 0 and let a box
    // left of the picture touch it. Across, a box from 16 to 23.5 gives pixels 15 to 24, so cells
    // 1 to 3.
    const auto cell = [](float pixel) { return static_cast<int>(std::floor(pixel / Damage::kCell)); };
    const glm::ivec4 range(cell(std::floor(box.x) - 1), cell(std::floor(box.y) - 1), cell(std::ceil(box.z)),
                           cell(std::ceil(box.w)));
    return {std::max(range.x, 0), std::max(range.y, 0), std::min(range.z, cells.x - 1), std::min(range.w, cells.y - 1)};
}

}  // namespace

glm::vec4 Damage::BoxOf(const QuadVertex* corners, Pixels size) {
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (int i = 0; i < 4; ++i) {
        // Positions run from -1 to 1, so 0 in a picture 400 wide is pixel 200.
        const Vec2 pixel = (corners[i].position + 1.0f) * 0.5f * Vec2(size);
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    return {low, high};
}

void Damage::Compare(const QuadBatch& batch, Pixels pictureSize,
                     const std::function<bool(const Texture*)>& changesByItself) {
    now.clear();
    const std::vector<QuadVertex>& vertices = batch.RecordedVertices();
    const std::vector<QuadEffects>& effects = batch.RecordedEffects();
    for (const QuadBatch::Call& call : batch.Recorded()) {
        const bool changing = call.texture && changesByItself(call.texture);
        for (int quad = call.first; quad < call.end; ++quad) {
            // Which shader draws a quad is part of what it shows.
            const int shader = call.solid ? 2 : quad < call.effectsEnd ? 1 : 0;
            // The texture counts by its address, not its content, so a texture redrawn in place
            // needs changesByItself to be noticed.
            std::uint64_t key = Mix(reinterpret_cast<std::uintptr_t>(call.texture), shader);
            key = HashOf(key, &vertices[static_cast<std::size_t>(quad) * 4], 4);
            if (shader == 1) key = HashOf(key, &effects[static_cast<std::size_t>(quad) * 4], 4);
            now.push_back({key, BoxOf(&vertices[static_cast<std::size_t>(quad) * 4], pictureSize), changing});
        }
    }

    // The old boxes are in pixels of the old size, so they cannot be marked in a grid of another
    // size.
    all = before.empty() || pictureSize != size;
    size = pictureSize;
    // Rounded up: 100 pixels take 13 cells, the last of them only 4 pixels wide.
    cells = (size + kCell - 1) / kCell;
    changed.assign(static_cast<std::size_t>(cells.x) * cells.y, 0);
    changedCells = 0;
    rectangles.clear();
    if (!all) {
        // The quads of the two frames that match, the k-th of a kind in one with the k-th in the other.
        const auto byKey = [](const std::vector<Quad>& quads) {
            std::vector<std::pair<std::uint64_t, int>> sorted;
            sorted.reserve(quads.size());
            for (int i = 0; i < Count(quads); ++i) sorted.emplace_back(quads[i].key, i);
            std::sort(sorted.begin(), sorted.end());
            return sorted;
        };
        const auto sortedBefore = byKey(before), sortedNow = byKey(now);
        std::vector<char> keptBefore(before.size()), keptNow(now.size());
        // Walks both sorted lists at once. Equal keys are sorted by index, so they pair in drawing
        // order; if one frame has three of a kind and the other two, the third stays unkept.
        for (std::size_t i = 0, j = 0; i < sortedBefore.size() && j < sortedNow.size();) {
            if (sortedBefore[i].first < sortedNow[j].first) {
                ++i;
            } else if (sortedNow[j].first < sortedBefore[i].first) {
                ++j;
            } else {
                const int from = sortedBefore[i++].second, to = sortedNow[j++].second;
                const bool steady = !before[from].changesByItself && !now[to].changesByItself;
                keptBefore[from] = keptNow[to] = steady;
            }
        }

        std::vector<std::uint64_t> orderBefore, orderNow;
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (keptBefore[i]) {
                orderBefore.push_back(before[i].key);
            } else {
                // A quad that moved has a new key, so its old box is marked here and its new one
                // below.
                Mark(before[i].box);
            }
        }
        for (std::size_t i = 0; i < now.size(); ++i) {
            if (keptNow[i]) {
                orderNow.push_back(now[i].key);
            } else {
                Mark(now[i].box);
            }
        }
        // Catches a change of order that marks nothing: A B C against A C B keeps all three quads
        // but may look different where they overlap. With B replaced by D, both orders are A C,
        // and only the boxes of B and D are marked.
        all = orderBefore != orderNow;
    }
    if (all) {
        std::fill(changed.begin(), changed.end(), 1);
        changedCells = Count(changed);
    }
    Join();
    before.swap(now);
}

double Damage::Share() const {
    const int total = cells.x * cells.y;
    return total > 0 ? static_cast<double>(changedCells) / total : 1;
}

void Damage::Mark(glm::vec4 box) {
    const glm::ivec4 range = CellsOf(box, cells);
    for (int y = range.y; y <= range.w; ++y) {
        for (int x = range.x; x <= range.z; ++x) {
            std::uint8_t& cell = changed[static_cast<std::size_t>(y) * cells.x + x];
            // Counted only the first time, as boxes may overlap.
            changedCells += !cell;
            cell = 1;
        }
    }
}

bool Damage::Touches(glm::vec4 box) const {
    const glm::ivec4 range = CellsOf(box, cells);
    // An empty range must stop here, as its corners may lie outside the sums.
    if (range.x > range.z || range.y > range.w) return false;
    const auto sum = [&](int x, int y) { return sums[static_cast<std::size_t>(y) * (cells.x + 1) + x]; };
    return sum(range.z + 1, range.w + 1) - sum(range.x, range.w + 1) - sum(range.z + 1, range.y) +
               sum(range.x, range.y) >
           0;
}

// Joins the runs of changed cells in each row with the same runs in the rows above, and sums them for Touches().
void Damage::Join() {
    // The extra row and column of zeros spare Touches() a special case at the edges. With a bottom
    // row of 1 0 and 1 1 above it, the upper right cell gives 3 - 2 - 1 + 1 = 1.
    sums.assign(static_cast<std::size_t>(cells.x + 1) * (cells.y + 1), 0);
    for (int y = 0; y < cells.y; ++y) {
        int row = 0;
        for (int x = 0; x < cells.x; ++x) {
            row += changed[static_cast<std::size_t>(y) * cells.x + x];
            sums[static_cast<std::size_t>(y + 1) * (cells.x + 1) + x + 1] =
                sums[static_cast<std::size_t>(y) * (cells.x + 1) + x + 1] + row;
        }
    }

    const auto inPixels = [&](const glm::ivec4& run) {  // first and last cell across, first and last row
        const Pixels from = Pixels(run.x, run.z) * kCell;
        // The last cell is included, hence the 1, and may reach past the picture: in a width of
        // 100, cells 10 to 12 start at 80 and end at 100, not 104.
        const Pixels to = glm::min(Pixels(run.y + 1, run.w + 1) * kCell, size);
        return glm::ivec4(from, to - from);
    };
    for (const glm::ivec4& run :
         JoinedRuns(cells, [&](int x, int y) { return changed[static_cast<std::size_t>(y) * cells.x + x] != 0; }))
        rectangles.push_back(inPixels(run));
}
