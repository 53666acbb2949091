#pragma once

#include "core/analytics/event_manager.h"

// What the snake and wall levels share: each is one long stage, reported as the level's only wave.

void ReportVariantLevelEvent(LevelEventType type, int score);
// A won variant level pays every stage's reward, however long it was.
void MarkStagesCompleted(int levelIndex);
