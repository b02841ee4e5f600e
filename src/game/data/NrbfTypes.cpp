/*
 * Turns the one-byte type codes of a binary object stream into text for messages, and primitive
 * types into byte widths. The three name functions take the raw byte rather than an enum value, so
 * a code can be looked up before anyone knows that it is valid, and a null result doubles as the
 * answer "not acceptable here". The functions keep no state and do not call each other. The names
 * are string literals, so the returned pointers stay valid for the whole run and must not be
 * freed.
 */
#include "game/data/NrbfTypes.h"

namespace nrbf {

// The cast is well defined for any byte because RecordType has uint8_t as its fixed underlying
// type. A code without an enumerator, such as 18, matches no case and reaches the return after the
// switch.
const char* RecordTypeName(uint8_t code) {
    switch (RecordType(code)) {
        case RecordType::serializedStreamHeader:
            return "SerializationHeaderRecord";
        case RecordType::classWithId:
            return "ClassWithId";
        case RecordType::systemClassWithMembers:
            return "SystemClassWithMembers";
        case RecordType::classWithMembers:
            return "ClassWithMembers";
        case RecordType::systemClassWithMembersAndTypes:
            return "SystemClassWithMembersAndTypes";
        case RecordType::classWithMembersAndTypes:
            return "ClassWithMembersAndTypes";
        case RecordType::binaryObjectString:
            return "BinaryObjectString";
        case RecordType::binaryArray:
            return "BinaryArray";
        case RecordType::memberPrimitiveTyped:
            return "MemberPrimitiveTyped";
        case RecordType::memberReference:
            return "MemberReference";
        case RecordType::objectNull:
            return "ObjectNull";
        case RecordType::messageEnd:
            return "MessageEnd";
        case RecordType::binaryLibrary:
            return "BinaryLibrary";
        case RecordType::objectNullMultiple256:
            return "ObjectNullMultiple256";
        case RecordType::objectNullMultiple:
            return "ObjectNullMultiple";
        case RecordType::arraySinglePrimitive:
            return "ArraySinglePrimitive";
        case RecordType::arraySingleObject:
            return "ArraySingleObject";
        case RecordType::arraySingleString:
            return "ArraySingleString";
        case RecordType::methodCall:
            return "MethodCall";
        case RecordType::methodReturn:
            return "MethodReturn";
    }
    return nullptr;
}

// Codes 0 to 7 have names and 8 to 255 give nullptr. Test the result before building a std::string
// from it, since constructing one from a null pointer is undefined.
const char* BinaryTypeName(uint8_t code) {
    switch (BinaryType(code)) {
        case BinaryType::primitive:
            return "Primitive";
        case BinaryType::string:
            return "String";
        case BinaryType::object:
            return "Object";
        case BinaryType::systemClass:
            return "SystemClass";
        case BinaryType::classType:
            return "Class";
        case BinaryType::objectArray:
            return "ObjectArray";
        case BinaryType::stringArray:
            return "StringArray";
        case BinaryType::primitiveArray:
            return "PrimitiveArray";
    }
    return nullptr;
}

// Two routes lead to nullptr. Codes 0, 17 and 18 are defined but cannot be the type of a member
// value, so they are listed by hand; 4 and anything above 18 match no case at all.
const char* PrimitiveTypeName(uint8_t code) {
    switch (PrimitiveType(code)) {
        case PrimitiveType::boolean:
            return "Boolean";
        case PrimitiveType::byte:
            return "Byte";
        case PrimitiveType::charType:
            return "Char";
        case PrimitiveType::decimal:
            return "Decimal";
        case PrimitiveType::doubleType:
            return "Double";
        case PrimitiveType::int16:
            return "Int16";
        case PrimitiveType::int32:
            return "Int32";
        case PrimitiveType::int64:
            return "Int64";
        case PrimitiveType::sbyte:
            return "SByte";
        case PrimitiveType::single:
            return "Single";
        case PrimitiveType::timeSpan:
            return "TimeSpan";
        case PrimitiveType::dateTime:
            return "DateTime";
        case PrimitiveType::uint16:
            return "UInt16";
        case PrimitiveType::uint32:
            return "UInt32";
        case PrimitiveType::uint64:
            return "UInt64";
        // Listing these instead of using a default lets a compiler warn when a new enumerator has
        // no case here.
        case PrimitiveType::none:
        case PrimitiveType::null:
        case PrimitiveType::string:
            return nullptr;
    }
    return nullptr;
}

// The default also catches none, null and string, so 0 means "no fixed width" and not "an empty
// value". Code that multiplies a count by this size has to deal with 0 first.
int PrimitiveTypeSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::boolean:
        case PrimitiveType::byte:
        case PrimitiveType::sbyte:
            return 1;
        case PrimitiveType::int16:
        case PrimitiveType::uint16:
            return 2;
        case PrimitiveType::int32:
        case PrimitiveType::uint32:
        case PrimitiveType::single:
            return 4;
        case PrimitiveType::doubleType:
        case PrimitiveType::int64:
        case PrimitiveType::uint64:
        case PrimitiveType::timeSpan:
        case PrimitiveType::dateTime:
            return 8;
        default:
            return 0;
    }
}

}  // namespace nrbf
