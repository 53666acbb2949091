#pragma once

// One boss stage of a campaign level, as the save remembers it: open, then completed, then paid.
struct Stage {
    static constexpr int kMostInLevel = 3;
    static int CountIn(int level) { return level == 0 || level == 1 ? level + 1 : kMostInLevel; }

    int level = 0;
    int index = 0;

    bool IsCompleted() const;
    bool IsOwed() const;  // completed and not yet paid

    void Complete() const;  // only the first time counts
    void MarkPaid() const;
};
