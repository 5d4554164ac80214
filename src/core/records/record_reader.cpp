/*
 * Reads a record from JSON by following the record's own list of fields. The text is parsed into a
 * tree first, and the walk then moves through it: entering a member or item pushes a step onto the
 * trail, leaving pops it, and the scalar readers look at the last step. Whatever does not fit
 * throws `RecordError` with the path of the trail. A failed walk leaves its steps on the trail, so
 * a reader serves one walk only.
 */
#include <limits>

#include "core/records/record.h"
#include "platform/storage/json.h"

namespace gulpo::detail {

namespace {

class RecordReader final : public RecordFields {
public:
    explicit RecordReader(const engine::Json& root) : _trail{{&root, ""}} {}

    /// The failure names the place, like "/splatters/3/alpha".
    void Require(bool condition, std::string_view rule) override {
        if (!condition) {
            std::string place;
            for (const Step& step : _trail) {
                // The root's step has an empty name and adds nothing, so a failure at the root is
                // reported without a place.
                place += step.name.empty() ? "" : "/" + step.name;
            }
            throw RecordError(std::string(rule) + (place.empty() ? "" : " at " + place));
        }
    }

    bool isReading() const override { return true; }

private:
    struct Step {
        const engine::Json* json;
        std::string name;
    };

    const engine::Json& here() const { return *_trail.back().json; }

    bool EnterMember(std::string_view key) override {
        std::string name(key);
        // `BeginObject` has already made sure that this is an object by the time its members are
        // looked up.
        const auto member = here().find(name);
        if (member == here().end()) {
            return false;
        }
        // The step points into the parsed tree and copies nothing, so the tree must stay alive and
        // unchanged during the walk.
        _trail.push_back({&*member, std::move(name)});
        return true;
    }

    void EnterItem(std::size_t index) override { _trail.push_back({&here().at(index), std::to_string(index)}); }
    void Leave() override { _trail.pop_back(); }

    void BeginObject() override { Require(here().is_object(), "not an object"); }
    void EndObject() override {}

    std::size_t BeginArray() override {
        Require(here().is_array(), "not an array");
        return here().size();
    }

    void EndArray() override {}

    bool Null(bool /*writeNull*/) override { return here().is_null(); }

    void Scalar(bool& value) override {
        Require(here().is_boolean(), "not a boolean");
        value = here().get<bool>();
    }

    void Scalar(int& value) override {
        // This also turns down 3.0, which JSON text marks as a real number.
        Require(here().is_number_integer(), "not a whole number");
        value = ReadNumber<int>();
    }

    void Scalar(float& value) override { value = ReadNumber<float>(); }
    void Scalar(double& value) override { value = ReadNumber<double>(); }

    void Scalar(std::string& value) override {
        Require(here().is_string(), "not a string");
        value = here().get<std::string>();
    }

    void Scalar(engine::DateTime& value) override {
        std::string text;
        Scalar(text);
        const std::optional<engine::DateTime> parsed = engine::DateTime::ParseIso(text);
        Require(parsed.has_value(), "not a date and time");
        value = *parsed;
    }

    template <class Number>
    Number ReadNumber() {
        using Limits = std::numeric_limits<Number>;
        Require(here().is_number(), "not a number");
        // Going through double lets the range be tested before the cast: 3000000000 for an int
        // fails as out of range instead of overflowing. A double holds every 32-bit int exactly.
        const auto number = here().get<double>();
        Require(number >= Limits::lowest() && number <= Limits::max(), "out of range");
        return static_cast<Number>(number);
    }

    std::vector<Step> _trail; // from the root to where the walk stands
};

engine::Json Parse(std::string_view json) {
    try {
        return engine::Json::parse(json);
    } catch (const engine::Json::exception& error) {
        // Callers such as `SavedData::Load` catch only `RecordError`, so the parser's own
        // exceptions are translated here.
        throw RecordError(error.what());
    }
}

} // namespace

void ReadJson(std::string_view json, const RecordWalk& walk) {
    const engine::Json root = Parse(json);
    RecordReader reader(root);
    walk(reader);
}

} // namespace gulpo::detail
