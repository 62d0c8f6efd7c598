#pragma once

#include <string>

#include "engine/base/enum_names.h"

/// An enumeration value authored as its position among the declared values. The type it is converted to says which
/// enumeration is meant; a position beyond the values throws.
struct SerializableEnum {
    /// Names the field that decides an authoring tool's choice of enumeration.
    struct SerializableEnumAttribute {
        std::string FieldName;
    };

    int _value = 0;

    template <class E>
    requires std::is_enum_v<E>
    operator E() const { return EnumValues<E>().at(_value); }
};
