#pragma once

struct MainScene;

// The TaskManager, with the daily and weekly tasks of data/tasks.json.
void BuildTasks(MainScene& scene);
