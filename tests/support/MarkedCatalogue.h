#pragma once

#include <QString>

// brawnquest_LANG.qm in `folder`, made from the committed catalogue of LANG
// with every text translated as "LANG:" and its English, for tests and
// benchmarks that need a language in force before the catalogues are
// filled. False when it cannot be made.
bool writeMarkedCatalogue(const QString& language, const QString& folder);
