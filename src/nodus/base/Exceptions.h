/*
 * Builds one tree of exceptions on std::runtime_error, so a handler for a base type also catches
 * everything derived from it. Catch clauses therefore have to name the derived type before its
 * base. Types that only inherit constructors take the message as given, or an empty one by
 * default.
 */
#pragma once

#include <stdexcept>
#include <string>

// The framework's failure kinds. Messages are the fixed texts callers and
// tests compare against, so they are stored exactly as given.
namespace Nodus {

// The framework's general failure kind.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    Exception() : std::runtime_error("") {}
};

class ArgumentException : public Exception {
public:
    using Exception::Exception;
};

class ArgumentNullException : public ArgumentException {
public:
    // The string is a parameter name, not a message: "x" gives "Value cannot be null. (Parameter
    // 'x')", and an empty name leaves out the bracketed part.
    explicit ArgumentNullException(const std::string& paramName = "")
        : ArgumentException("Value cannot be null." +
                            (paramName.empty() ? std::string() : " (Parameter '" + paramName + "')")) {}
};

class ArgumentOutOfRangeException : public ArgumentException {
public:
    using ArgumentException::ArgumentException;
    // Inherited constructors do not include the default one, so the fixed text is set here; a
    // string argument replaces that text instead of naming a parameter.
    ArgumentOutOfRangeException()
        : ArgumentException("Specified argument was out of the range of valid values.") {}
};

// A key added twice to a keyed container.
class DuplicateKeyException : public ArgumentException {
public:
    using ArgumentException::ArgumentException;
};

// Not an ArgumentException, unlike ArgumentOutOfRangeException, so handlers for argument errors
// let it pass.
class IndexOutOfRangeException : public Exception {
public:
    IndexOutOfRangeException() : Exception("Index was outside the bounds of the array.") {}
    using Exception::Exception;
};

class InvalidOperationException : public Exception {
public:
    using Exception::Exception;
};

// Handlers for InvalidOperationException catch this too.
class ObjectDisposedException : public InvalidOperationException {
public:
    using InvalidOperationException::InvalidOperationException;
};

class FormatException : public Exception {
public:
    using Exception::Exception;
};

class OverflowException : public Exception {
public:
    using Exception::Exception;
};

class InvalidCastException : public Exception {
public:
    using Exception::Exception;
};

class NotSupportedException : public Exception {
public:
    using Exception::Exception;
};

class NotImplementedException : public Exception {
public:
    using Exception::Exception;
};

// Derives from Exception directly, whereas DuplicateKeyException is an argument error.
class KeyNotFoundException : public Exception {
public:
    using Exception::Exception;
};

class NullReferenceException : public Exception {
public:
    NullReferenceException() : Exception("Object reference not set to an instance of an object.") {}
    using Exception::Exception;
};

class IOException : public Exception {
public:
    using Exception::Exception;
};

class FileNotFoundException : public IOException {
public:
    using IOException::IOException;
};

} // namespace Nodus
