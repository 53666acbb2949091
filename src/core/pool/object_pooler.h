#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"

class ParticleDestroy;

// Keeps switched-off copies of whatever comes and goes all the time, under tags. A pool grows to its peak demand.
class ObjectPooler : public Singleton<ObjectPooler> {
public:
    ObjectPooler();
    ~ObjectPooler() override;

    Template busterSwordPrefab;

    // `size` copies are made when the scene starts, so keep it small. Each copy is of one template, picked at random.
    void AddPool(std::string tag, Template recipe, int size);
    void AddPool(std::string tag, std::vector<Template> templates, int size);
    bool HasPool(std::string_view tag) const;
    std::vector<std::string> Tags() const;  // in the order in which the pools were added

    // The object is switched on first, and then placed. An unknown tag gives nothing.
    Ref<SceneObject> SpawnFromPool(std::string_view tag, Vec3 position, Quat rotation = {});
    Ref<SceneObject> SpawnFromPool(const Template& recipe, Vec3 position, Quat rotation = {});

    // The same as SpawnFromPool for a one-off effect, unrotated. An effect that is only particle bursts is shown by
    // one copy that stays out and bursts again at each place, so that a thousand sparks a second cost one object; an
    // effect of several looks is handed out as usual.
    void PlayBurst(const Template& recipe, Vec3 position);
    void PlayBurst(std::string_view tag, Vec3 position);

    // Returning an object twice is harmless. An unknown tag destroys the object. Returning the copy that shows a pool's
    // bursts ends them all.
    void ReturnToPool(std::string_view tag, SceneObject& objectToReturn);

    // Returns the timer's object to its pool after the timer's time, unless it was switched off before then.
    void ReturnLater(ParticleDestroy& timer, std::uint32_t activation);

private:
    class Pool;
    struct Stock;
    struct Returns;

    void OnStarted() override;

    Pool* Find(std::string_view tag) const;
    Pool& PoolOf(const Template& recipe) const;
    void PlayBurst(Pool& pool, Vec3 position);
    void Fill(Pool& pool);
    void AddCopy(Pool& pool, int number);
    SceneObject& HandOut(Pool& pool, Vec3 position, Quat rotation);
    Routine ReturnTogether(std::shared_ptr<Returns> returns);

    std::unique_ptr<Stock> stock;
};
