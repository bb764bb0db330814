#pragma once
// Full-text search of the help folder: every page and text file, read whole.
#include <QString>
#include <functional>
#include <stdexcept>

namespace help {

// Whether a file's text holds the term: hits right after "<" or between "/" and ">" are
// markup and dropped (unless `searchTags`); with no hit as typed at all, the term with
// its accented letters written as entities is tried once.
bool fileMatches(const QString& fileText, const QString& term, bool searchTags);

struct SearchHit {
    QString shownName;
    QString path;
};

// A candidate file that cannot be read ends the search.
class SearchFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Walks `folder` depth first in name order, reporting each matching file as found. Stays
// inside `root`: links that lead out of it, and folders already walked, are passed over.
void searchFolder(const QString& root, const QString& folder, const QString& term, bool searchTags,
                  const std::function<void(const SearchHit&)>& found);

}  // namespace help
