#pragma once
// A fixed-size table whose entries are numbered from 1, the way the game's rules count
// bouts (1 to 60), move rows and opponent slots (1 to 6) and range tables (1 to 12).
// Reading or writing outside 1..N is a checked error: it throws std::out_of_range
// instead of touching memory that is not the table's.

#include <array>
#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace boxing {

template <class T, std::size_t N>
class OneBased {
    static_assert(N > 0, "a one-based table has at least one entry");

public:
    using value_type = T;
    using iterator = typename std::array<T, N>::iterator;
    using const_iterator = typename std::array<T, N>::const_iterator;

    static constexpr int firstIndex = 1;
    static constexpr int lastIndex = static_cast<int>(N);

    // Every entry value-initialised: 0 for numbers, empty for texts.
    constexpr OneBased() = default;

    constexpr explicit OneBased(const std::array<T, N>& entries) : entries_(entries) {}

    // Exactly N values, entry 1 first: OneBased<int, 3>{4, 5, 6}.
    template <class... U>
        requires(sizeof...(U) == N && (std::convertible_to<U, T> && ...) &&
                 !(sizeof...(U) == 1 && (std::same_as<std::remove_cvref_t<U>, OneBased> && ...)))
    constexpr OneBased(U&&... values) : entries_{{T(std::forward<U>(values))...}}
    {
    }

    // A table with every entry equal to `value`.
    static constexpr OneBased filled(const T& value)
    {
        OneBased table;
        table.entries_.fill(value);
        return table;
    }

    static constexpr int size() { return lastIndex; }
    static constexpr bool contains(int index) { return index >= firstIndex && index <= lastIndex; }

    constexpr T& operator[](int index) { return entries_[offset(index)]; }
    constexpr const T& operator[](int index) const { return entries_[offset(index)]; }
    constexpr T& at(int index) { return (*this)[index]; }
    constexpr const T& at(int index) const { return (*this)[index]; }

    constexpr void fill(const T& value) { entries_.fill(value); }

    // Iteration runs over the entries in index order, 1 to N.
    constexpr iterator begin() { return entries_.begin(); }
    constexpr iterator end() { return entries_.end(); }
    constexpr const_iterator begin() const { return entries_.begin(); }
    constexpr const_iterator end() const { return entries_.end(); }

    // The entries as a plain zero-based array (entry k at position k - 1), e.g. for saving.
    constexpr const std::array<T, N>& zeroBased() const { return entries_; }

    friend constexpr bool operator==(const OneBased&, const OneBased&) = default;

private:
    static constexpr std::size_t offset(int index)
    {
        if (!contains(index)) {
            throw std::out_of_range("index " + std::to_string(index) + " outside 1.." + std::to_string(N));
        }
        return static_cast<std::size_t>(index - firstIndex);
    }

    std::array<T, N> entries_{};
};

}  // namespace boxing
