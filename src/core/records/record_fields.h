#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/storage/date_time.h"

namespace gulpo {

/// A saved text is not the record that it should be.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a record's `Describe` lists its fields to; see record.h. Behind it is either a writer or a reader of JSON.
///
/// A field is a bool, int, float, double, string, `engine::DateTime`, enumeration (by value) or another record; or a
/// `std::vector`, `std::array` (of exactly that length), `std::shared_ptr` or `std::unique_ptr` (never null) or
/// `std::optional` (the only one that may be null) of any of these.
class RecordFields {
public:
    /// More than any player reaches, and so far below the largest int that the game can go on adding to it.
    static constexpr int MAX_COUNT = 1'000'000'000;

    virtual ~RecordFields() = default;

    template <class T>
    void Field(std::string_view key, T& value) {
        if (EnterMember(key)) {
            Value(value);
            Leave();
        }
    }

    /// A number or enumeration that must lie in min..max, both included.
    template <class T>
    void Field(std::string_view key, T& value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
        if (EnterMember(key)) {
            Value(value);
            Require(value >= min && value <= max, "out of range");
            Leave();
        }
    }

    /// A number that the game counts or calculates with, or an array of them. Reading brings it into 0..`MAX_COUNT`.
    template <class T>
    void Count(std::string_view key, T& value) {
        Field(key, value);
        if (isReading()) {
            Confine(value);
        }
    }

    /// A member that is written and never read. While the record is read, its value is computed from the fields that
    /// are listed before it, and dropped.
    template <class T>
    void Computed(std::string_view key, T value) {
        if (!isReading()) {
            Field(key, value);
        }
    }

    /// Makes reading fail unless the condition holds. List it after the fields that it is about.
    virtual void Require(bool condition, std::string_view rule) = 0;

    virtual bool isReading() const = 0;

    /// Writes or reads one value, at the place where the walk stands.
    template <class T>
    void Value(T& value) {
        if constexpr (requires { value.Describe(*this); }) {
            BeginObject();
            value.Describe(*this);
            EndObject();
        } else if constexpr (std::is_enum_v<T>) {
            auto number = static_cast<int>(value);
            Scalar(number);
            Assign(value, static_cast<T>(number));
        } else {
            Scalar(value);
        }
    }

    template <class T>
    void Value(std::optional<T>& value) {
        if (Null(!value)) {
            Assign(value, std::optional<T>());
        } else {
            Value(value ? *value : value.emplace());
        }
    }

    template <class T>
    void Value(std::shared_ptr<T>& value) {
        Assign(value, isReading() ? std::make_shared<T>() : nullptr);
        Value(*value);
    }

    template <class T>
    void Value(std::unique_ptr<T>& value) {
        Assign(value, isReading() ? std::make_unique<T>() : nullptr);
        Value(*value);
    }

    template <class T>
    void Value(std::vector<T>& list) {
        Assign(list, std::vector<T>(BeginArray()));
        Items(list);
    }

    template <class T, std::size_t Length>
    void Value(std::array<T, Length>& list) {
        Require(BeginArray() == Length, "wrong length");
        Items(list);
    }

protected:
    /// False when the text that is read lacks the member.
    virtual bool EnterMember(std::string_view key) = 0;
    virtual void EnterItem(std::size_t index) = 0;
    virtual void Leave() = 0;

    virtual void BeginObject() = 0;
    virtual void EndObject() = 0;

    /// The number of items that there are to read.
    virtual std::size_t BeginArray() = 0;
    virtual void EndArray() = 0;

    /// Whether the place is null: the writer makes it so if told to, the reader looks.
    virtual bool Null(bool writeNull) = 0;

    virtual void Scalar(bool& value) = 0;
    virtual void Scalar(int& value) = 0;
    virtual void Scalar(float& value) = 0;
    virtual void Scalar(double& value) = 0;
    virtual void Scalar(std::string& value) = 0;
    virtual void Scalar(engine::DateTime& value) = 0;

private:
    /// Only reading may change a record.
    template <class T>
    void Assign(T& field, std::type_identity_t<T> value) {
        if (isReading()) {
            field = std::move(value);
        }
    }

    template <class Number>
    static void Confine(Number& count) {
        count = std::clamp<Number>(count, 0, MAX_COUNT);
    }

    template <std::size_t Length>
    static void Confine(std::array<int, Length>& counts) {
        std::ranges::for_each(counts, Confine<int>);
    }

    template <class List>
    void Items(List& list) {
        for (std::size_t index = 0; index < list.size(); ++index) {
            EnterItem(index);
            Value(list[index]);
            Leave();
        }
        EndArray();
    }
};

} // namespace gulpo
