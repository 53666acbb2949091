#pragma once

#include "breakables/breakable_size.h"
#include "engine/scene/template.h"

class Brekable;

// The pooled ball of a size.
Template NormalBall(BreakableSizeType size);
Template CurrencyBall();
Template SpinnerBall();
Template DummyBall(BreakableSizeType size);
Template Shard();

// For further kinds of ball: gives a freshly added one the body, the ring, the number and the ice of its size.
void BuildNumberedBall(Brekable& ball, BreakableSizeType size);

// For anything else that can be frozen or cracked. All of these start hidden.
void AddIce(SceneObject& target, float radius, SortingLayer layer);
std::vector<Ref<SceneObject>> AddCracks(SceneObject& target, float radius, SortingLayer layer);
