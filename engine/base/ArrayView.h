// ArrayView: a read-only window on contiguous elements someone else owns (a std::span for C++17).
// It lives no longer than the storage it looks at; the next change to that storage may move it.
#pragma once

#include <cstddef>
#include <stdexcept>

namespace engine {

template <class T> class ArrayView {
public:
    constexpr ArrayView() = default;
    constexpr ArrayView(const T* data, std::size_t size) : data_(data), size_(size) {}

    [[nodiscard]] constexpr const T* data() const { return data_; }
    [[nodiscard]] constexpr std::size_t size() const { return size_; }
    [[nodiscard]] constexpr bool empty() const { return size_ == 0; }
    [[nodiscard]] constexpr const T& operator[](std::size_t i) const { return data_[i]; }
    // Checked, as std::vector's.
    [[nodiscard]] const T& at(std::size_t i) const {
        if (i >= size_) {
            throw std::out_of_range("ArrayView::at");
        }
        return data_[i];
    }
    [[nodiscard]] constexpr const T* begin() const { return data_; }
    [[nodiscard]] constexpr const T* end() const { return data_ + size_; }

private:
    const T* data_ = nullptr;
    std::size_t size_ = 0;
};

} // namespace engine
