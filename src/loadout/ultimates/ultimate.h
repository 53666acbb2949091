#pragma once

// A component of the plane that fires when the ultimate's pickup is caught.
class IUltimate {
public:
    virtual ~IUltimate() = default;
    virtual void Use() = 0;
};
