/*
 * Declares the builder that RegisterScenes enters under the name Splash.
 */
#pragma once

void BuildSplashScene();
