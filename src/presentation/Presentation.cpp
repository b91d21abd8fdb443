// Placeholder translation unit until the first presentation rule lands.
