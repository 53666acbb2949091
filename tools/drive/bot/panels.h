#pragma once

class Driver;

// Whether a panel, a pop-up or a tutorial keeps the player from flying or from the menu's bottom bar.
bool IsSomethingInTheWay();

// Makes at most one tap towards getting past it: takes the best card of an offer, follows a tutorial, claims or
// closes. It leaves alone whatever costs money or shows an advertisement. `tries` is how many calls have
// come to nothing so far; after some seconds of them it also tries controls that it does not know.
void TryToGetPast(Driver& game, int tries);
