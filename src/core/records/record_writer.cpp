/*
 * Writes a record as compact JSON by appending to one string while the record lists its fields.
 * The walk supplies the nesting, and `Separate` puts the commas in by looking at the last
 * character, so no depth or item count is kept. Requirements are ignored here, which means that a
 * record breaking its own rules is still written and fails only when read.
 */
#include <cmath>

#include <fmt/format.h>

#include "core/records/record.h"
#include "platform/storage/json.h"

namespace gulpo::detail {

namespace {

/// Writes the text itself, since a JSON tree would widen 0.7f to 0.699999988079071.
class RecordWriter final : public RecordFields {
public:
    std::string TakeText() { return std::move(_text); }

    void Require(bool /*condition*/, std::string_view /*rule*/) override {}
    bool isReading() const override { return false; }

private:
    bool EnterMember(std::string_view key) override {
        Separate();
        WriteString(key);
        _text += ':';
        return true;
    }

    void EnterItem(std::size_t /*index*/) override { Separate(); }
    void Leave() override {}

    void BeginObject() override { _text += '{'; }
    void EndObject() override { _text += '}'; }

    std::size_t BeginArray() override {
        _text += '[';
        // The count matters only to a reader; here the list built from it is dropped and the
        // record's own items are written.
        return 0;
    }

    void EndArray() override { _text += ']'; }

    bool Null(bool writeNull) override {
        if (writeNull) {
            _text += "null";
        }
        return writeNull;
    }

    void Scalar(bool& value) override { _text += value ? "true" : "false"; }
    void Scalar(int& value) override { _text += std::to_string(value); }
    void Scalar(float& value) override { WriteReal(value); }
    void Scalar(double& value) override { WriteReal(value); }
    void Scalar(std::string& value) override { WriteString(value); }
    void Scalar(engine::DateTime& value) override { WriteString(value.ToIso()); }

    void Separate() {
        // An opening bracket at the end means the first entry. Text inside a string cannot be
        // mistaken for one, since a written string ends with its quote.
        if (!_text.ends_with('{') && !_text.ends_with('[')) {
            _text += ',';
        }
    }

    /// JSON has no form for what is not finite, and one such field must not cost the whole record.
    template <class Real>
    void WriteReal(Real value) {
        const std::string digits = fmt::to_string(std::isfinite(value) ? value : Real{0});
        _text += digits;
        // A float of 5 whose digits are "5" becomes "5.0", so that it stays a real number in the
        // text; "1e+20" is left as it is.
        if (digits.find_first_of(".e") == std::string::npos) {
            _text += ".0";
        }
    }

    void WriteString(std::string_view text) {
        // With `replace`, invalid UTF-8 turns into the replacement character; the default handler
        // would throw and lose the record.
        _text += engine::Json(text).dump(-1, ' ', false, engine::Json::error_handler_t::replace);
    }

    std::string _text;
};

} // namespace

std::string WriteJson(const RecordWalk& walk) {
    RecordWriter writer;
    walk(writer);
    return writer.TakeText();
}

} // namespace gulpo::detail
