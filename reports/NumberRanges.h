#pragma once
// Document numbers cut into ranges, for long passes read in parts on threads of their own.
#include <vector>

namespace reports {

struct NumberRange {
    long long first;
    long long last;
};

// `parts` ranges of about as many numbers each, from `first` to `last`.
std::vector<NumberRange> split(long long first, long long last, unsigned parts);

}  // namespace reports
