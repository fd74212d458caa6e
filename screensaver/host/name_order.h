#pragma once
// The order of file names in an expanded picture folder: alphabetical
// without regard to letter case, accented Latin letters beside their plain
// letter ("Été" among the E names), ties broken by the raw bytes so that the
// order is total.

#include <string>
#include <vector>

namespace glimmo {

// Compares UTF-8 names; true when `a` sorts before `b`.
bool NameLessNoCase(const std::string& a, const std::string& b);

void SortNamesNoCase(std::vector<std::string>& names);

}  // namespace glimmo
