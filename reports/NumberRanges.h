#pragma once
// Document numbers cut into ranges, for long passes read in parts on threads of their own.
#include <vector>

namespace db {
class Connection;
}

namespace reports {

struct NumberRange {
    long long first;
    long long last;
};

// The numbers from the first to the last that the select `ends` reads (one row: the first and the
// last number), cut into `parts` ranges of about as many numbers each; none when it reads no
// number. Throws std::runtime_error when `ends` cannot run.
std::vector<NumberRange> rangesOf(db::Connection& connection, const char* ends, unsigned parts);

}  // namespace reports
