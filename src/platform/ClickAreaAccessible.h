#pragma once

// Publishes click areas to screen readers as the buttons and links they draw
// over, with a press action, and a top-level window built of them as a
// window. Idempotent; every click area calls it on construction.
void installClickAreaAccessibility();
