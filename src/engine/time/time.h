#pragma once

#include <cstdint>

// The frame clock.
namespace Time {

inline constexpr float kFixedStep = 1.0f / 60;

float Delta();  // scaled; kFixedStep inside a physics step
float UnscaledDelta();
float Now();  // scaled seconds since the launch
float UnscaledNow();
double RealtimeSinceLaunch();  // runs on through pauses and device sleep
std::int64_t Frame();

float Scale();
void SetScale(float scale);  // survives a scene load

}  // namespace Time
