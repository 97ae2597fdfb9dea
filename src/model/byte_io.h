#pragma once
// Little-endian reading and writing of the fixed binary records of the project file.
//
// ByteReader never reads past the end of its data: a read that does not fit fails, reads
// nothing and leaves the position where it was. Nothing here allocates from a value read.

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orpa {

class ByteWriter {
  public:
    void I16(int16_t v) { U(static_cast<uint16_t>(v), 2); }
    void I32(int32_t v) { U(static_cast<uint32_t>(v), 4); }
    void F32(float v) { U(std::bit_cast<uint32_t>(v), 4); }
    void Bytes(std::string_view s) { buf_.insert(buf_.end(), s.begin(), s.end()); }

    const std::vector<uint8_t>& Data() const { return buf_; }
    std::vector<uint8_t> Take() { return std::move(buf_); }
    size_t Size() const { return buf_.size(); }

  private:
    void U(uint32_t v, int n) {
        for (int i = 0; i < n; ++i) buf_.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    std::vector<uint8_t> buf_;
};

class ByteReader {
  public:
    explicit ByteReader(std::span<const uint8_t> data) : data_(data) {}

    bool I16(int16_t& v) {
        uint32_t u = 0;
        if (!U(u, 2)) return false;
        v = static_cast<int16_t>(static_cast<uint16_t>(u));
        return true;
    }
    bool I32(int32_t& v) {
        uint32_t u = 0;
        if (!U(u, 4)) return false;
        v = static_cast<int32_t>(u);
        return true;
    }
    bool F32(float& v) {
        uint32_t u = 0;
        if (!U(u, 4)) return false;
        v = std::bit_cast<float>(u);
        return true;
    }
    // Exactly n bytes into s.
    bool Bytes(size_t n, std::string& s) {
        if (Remaining() < n) return false;
        s.assign(reinterpret_cast<const char*>(data_.data() + pos_), n);
        pos_ += n;
        return true;
    }

    size_t Position() const { return pos_; }
    size_t Remaining() const { return data_.size() - pos_; }

  private:
    bool U(uint32_t& v, int n) {
        if (Remaining() < static_cast<size_t>(n)) return false;
        v = 0;
        for (int i = 0; i < n; ++i) v |= static_cast<uint32_t>(data_[pos_ + i]) << (8 * i);
        pos_ += static_cast<size_t>(n);
        return true;
    }
    std::span<const uint8_t> data_;
    size_t pos_ = 0;
};

// Field readers shared by the block readers. Each returns false with the reason in sWhy_
// when the data ends early or the value is not one the field may hold.
namespace fileio {

// A 16-bit Boolean: 1 true, -1 false; any other value is refused.
inline bool ReadBool16(ByteReader& in, bool& b, const char* sField_, std::string& sWhy_) {
    int16_t v = 0;
    if (!in.I16(v)) {
        sWhy_ = std::string("ends inside ") + sField_;
        return false;
    }
    if (v != 1 && v != -1) {
        sWhy_ = std::string(sField_) + " is " + std::to_string(v) + ", neither 1 nor -1";
        return false;
    }
    b = v == 1;
    return true;
}

// A 32-bit float that must be finite.
inline bool ReadFinite(ByteReader& in, float& f, const char* sField_, std::string& sWhy_) {
    if (!in.F32(f)) {
        sWhy_ = std::string("ends inside ") + sField_;
        return false;
    }
    if (!std::isfinite(f)) {
        sWhy_ = std::string(sField_) + " is not a finite number";
        return false;
    }
    return true;
}

template <size_t N>
bool ReadFiniteList(ByteReader& in, std::array<float, N>& a, const char* sField_,
                    std::string& sWhy_) {
    for (float& f : a) {
        if (!ReadFinite(in, f, sField_, sWhy_)) return false;
    }
    return true;
}

template <size_t N>
bool ReadI16List(ByteReader& in, std::array<int16_t, N>& a, const char* sField_,
                 std::string& sWhy_) {
    for (int16_t& v : a) {
        if (!in.I16(v)) {
            sWhy_ = std::string("ends inside ") + sField_;
            return false;
        }
    }
    return true;
}

inline bool ReadI16(ByteReader& in, int16_t& v, const char* sField_, std::string& sWhy_) {
    if (in.I16(v)) return true;
    sWhy_ = std::string("ends inside ") + sField_;
    return false;
}

}  // namespace fileio

}  // namespace orpa
