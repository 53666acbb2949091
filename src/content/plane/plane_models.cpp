/*
 * Turns the planes data into a list of models, keeping the order of the rows. Each plane starts
 * from the same base stats and replaces those it lists itself, so a row needs to name only what
 * differs.
 */
#include "content/plane/plane_models.h"

#include "engine/storage/assets.h"
#include "engine/storage/json.h"

namespace {

PlaneModel ReadModel(const Json& row, std::vector<Stat> stats) {
    for (const Stat& own : ReadStats(row.At("stats"))) {
        // The list came in by value, so a change made for this plane does not reach the next one.
        auto shared = std::ranges::find(stats, own.statType, &Stat::statType);
        if (shared == stats.end()) row.Reject("changes a stat that baseStats lacks");
        *shared = own;
    }
    // The name does double duty: it is the plane's name and the end of its picture's path.
    const std::string& name = row.At("name").String();
    PlaneModel model{std::make_shared<PlaneProfile>(PlaneProfile{name, "planes/" + name, std::move(stats)}),
                     Color::Parse(row.At("flame").String()).value()};
    for (const Json& engine : row.At("engines").Items()) {
        model.engines.emplace_back(engine.At(0).Float(), engine.At(1).Float());
    }
    return model;
}

}  // namespace

std::vector<PlaneModel> LoadPlaneModels() {
    const Json& data = Assets::Data("planes");
    std::vector<Stat> baseStats = ReadStats(data.At("baseStats"));
    std::vector<PlaneModel> models;
    for (const Json& row : data.At("planes").Items()) models.push_back(ReadModel(row, baseStats));
    return models;
}
