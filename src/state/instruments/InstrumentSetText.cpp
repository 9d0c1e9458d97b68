/*
 * Converts a set of instruments to the JSON text kept in the settings and back. Both directions
 * take the names of the lists and their numbers from the same RowShape constants, so what RowsText
 * writes ReadRows finds again. Reading is all or nothing: the members are collected as optionals
 * or raw JSON values, tested together, and only then built into a set, which must still pass
 * CheckInstrumentSet.
 */
#include "instruments/InstrumentSetText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kestrune {

namespace {

const QLatin1String kEyepieceReceiver("eyepiece");
const QLatin1String kCameraReceiver("camera");

// The description of one kind of row: its list's name and its two numbers' names.
struct RowShape {
  QLatin1String list;
  QLatin1String first;
  QLatin1String second;
};

// The order of the two names is a rule: the first goes with the first number of the pair the
// writer gives and with the first number after the name in the item the reader builds.
const RowShape kTelescopeRow{QLatin1String("telescopes"), QLatin1String("focalLengthMm"),
                             QLatin1String("apertureMm")};
const RowShape kEyepieceRow{QLatin1String("eyepieces"), QLatin1String("focalLengthMm"),
                            QLatin1String("apparentFieldDeg")};
const RowShape kCameraRow{QLatin1String("cameras"), QLatin1String("sensorWidthMm"),
                          QLatin1String("sensorHeightMm")};

// The numbers argument is a function that picks an item's two numbers as a pair, in the order of
// the shape's names; it lets one template serve three types whose fields differ.
template <typename Item, typename Numbers>
QJsonArray RowsText(const std::vector<Item>& items, const RowShape& shape, Numbers numbers) {
  QJsonArray rows;
  for (const Item& item : items) {
    const auto [first, second] = numbers(item);
    rows.append(QJsonObject{{QLatin1String("name"), QString::fromStdString(item.name)},
                            {shape.first, first},
                            {shape.second, second}});
  }
  return rows;
}

// The rows of a list, each made from its name and two numbers; nothing when a row is not an
// object with a text and two numbers.
template <typename Item>
std::optional<std::vector<Item>> ReadRows(const QJsonObject& object, const RowShape& shape) {
  const QJsonValue list = object.value(shape.list);
  // A missing list reads as an undefined value and is refused here, while an empty list is
  // accepted and gives no rows.
  if (!list.isArray()) {
    return std::nullopt;
  }
  std::vector<Item> items;
  for (const QJsonValue& row : list.toArray()) {
    // A row that is not an object becomes an empty one, whose missing name then fails the test
    // below.
    const QJsonObject fields = row.toObject();
    const QJsonValue name = fields.value(QLatin1String("name"));
    const QJsonValue first = fields.value(shape.first);
    const QJsonValue second = fields.value(shape.second);
    if (!name.isString() || !first.isDouble() || !second.isDouble()) {
      return std::nullopt;
    }
    // Filled by position, so each item type must keep its name first and then its two numbers in
    // the order of its shape.
    items.push_back({name.toString().toStdString(), first.toDouble(), second.toDouble()});
  }
  return items;
}

// Reads a whole number that fits an int. For a fraction or a number too large, toInt gives its
// default 0, which differs from the value itself: 1.5 is compared with 0 and refused, 2 with 2 and
// accepted. A negative whole number passes here; the range is not looked at.
std::optional<int> ReadRowIndex(const QJsonObject& object, QLatin1String name) {
  const QJsonValue value = object.value(name);
  if (!value.isDouble() || value.toDouble() != value.toInt()) {
    return std::nullopt;
  }
  return value.toInt();
}

}  // namespace

QString InstrumentSetText(const InstrumentSet& set) {
  const QJsonObject object{
      {kTelescopeRow.list, RowsText(set.telescopes, kTelescopeRow,
                                    [](const Telescope& t) {
                                      // Focal length before aperture, as in kTelescopeRow;
                                      // swapped, the text would still read as valid types but with
                                      // the numbers exchanged.
                                      return std::pair{t.focalLengthMm, t.apertureMm};
                                    })},
      {kEyepieceRow.list, RowsText(set.eyepieces, kEyepieceRow,
                                   [](const Eyepiece& e) {
                                     return std::pair{e.focalLengthMm, e.apparentFieldDeg};
                                   })},
      {kCameraRow.list, RowsText(set.cameras, kCameraRow,
                                 [](const Camera& c) {
                                   return std::pair{c.sensorWidthMm, c.sensorHeightMm};
                                 })},
      {QLatin1String("factor"), set.factor},
      {QLatin1String("cameraAngleDeg"), set.cameraAngleDeg},
      {QLatin1String("telescopeInUse"), set.telescopeInUse},
      {QLatin1String("receiver"),
       set.receiver == Receiver::kEyepiece ? kEyepieceReceiver : kCameraReceiver},
      {QLatin1String("eyepieceInUse"), set.eyepieceInUse},
      {QLatin1String("cameraInUse"), set.cameraInUse},
  };
  return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

std::optional<InstrumentSet> ReadInstrumentSetText(const QString& text) {
  const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
  // Text that is not JSON gives a null document, which is no object either.
  if (!document.isObject()) {
    return std::nullopt;
  }
  const QJsonObject object = document.object();
  auto telescopes = ReadRows<Telescope>(object, kTelescopeRow);
  auto eyepieces = ReadRows<Eyepiece>(object, kEyepieceRow);
  auto cameras = ReadRows<Camera>(object, kCameraRow);
  const QJsonValue factor = object.value(QLatin1String("factor"));
  const QJsonValue cameraAngle = object.value(QLatin1String("cameraAngleDeg"));
  const QJsonValue receiver = object.value(QLatin1String("receiver"));
  const auto telescopeInUse = ReadRowIndex(object, QLatin1String("telescopeInUse"));
  const auto eyepieceInUse = ReadRowIndex(object, QLatin1String("eyepieceInUse"));
  const auto cameraInUse = ReadRowIndex(object, QLatin1String("cameraInUse"));
  // A missing receiver or one of another type equals neither text, so this test covers the type as
  // well.
  const bool knownReceiver =
      receiver == QJsonValue(kEyepieceReceiver) || receiver == QJsonValue(kCameraReceiver);
  if (!telescopes || !eyepieces || !cameras || !factor.isDouble() || !cameraAngle.isDouble() ||
      !knownReceiver || !telescopeInUse || !eyepieceInUse || !cameraInUse) {
    return std::nullopt;
  }
  // The optionals are dereferenced only after the test above has found them all filled. The values
  // go in by position and must follow the order of InstrumentSet's members.
  InstrumentSet set{
      std::move(*telescopes),
      std::move(*eyepieces),
      std::move(*cameras),
      factor.toDouble(),
      cameraAngle.toDouble(),
      *telescopeInUse,
      receiver == QJsonValue(kEyepieceReceiver) ? Receiver::kEyepiece : Receiver::kCamera,
      *eyepieceInUse,
      *cameraInUse};
  // CheckInstrumentSet gives an error for a set it refuses, so a true result here means the text
  // is well formed but its set is not usable.
  if (CheckInstrumentSet(set)) {
    return std::nullopt;
  }
  return set;
}

}  // namespace kestrune
