#pragma once

struct MainScene;

// The managers that every other area leans on, and what belongs to every run. It is built first.
void BuildCore(MainScene& scene);

// Its parts.
void BuildAudio(MainScene& scene);
void BuildCurrencies(MainScene& scene);
void BuildFieldEdges(MainScene& scene);
