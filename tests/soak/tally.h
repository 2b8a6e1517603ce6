#pragma once

#include <map>
#include <string>

namespace crayons {

/// How often each thing happened, by kind: what shows that a trial went deep.
class Tally {
public:
    void count(const std::string& kind, const std::string& name, long times = 1) { counts_[kind][name] += times; }
    long of(const std::string& kind, const std::string& name) const;

    /// For the way from a child process to its parent.
    std::string packed() const;
    void add(const std::string& packed);

    /// One line for each kind, on standard output.
    void print() const;

private:
    std::map<std::string, std::map<std::string, long>> counts_;
};

}  // namespace crayons
