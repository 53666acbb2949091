#pragma once

// What sends in the enemies of one game type.
class ISpawner {
public:
    virtual ~ISpawner() = default;

    virtual void StartSpawn() = 0;
};
