#pragma once

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace tolvane {

/// What a function returned or threw, for carrying to another thread.
template <class T>
class Result {
public:
    template <class Function>
    [[nodiscard]] static Result of(Function&& function)
    {
        Result result;
        try {
            if constexpr (std::is_void_v<T>)
                std::forward<Function>(function)();
            else
                result.m_value.emplace(std::forward<Function>(function)());
        } catch (...) {
            result.m_error = std::current_exception();
        }
        return result;
    }

    /// Null when the function returned.
    [[nodiscard]] const std::exception_ptr& error() const { return m_error; }

    /// Hands over the value, or throws what the function threw.
    T take()
    {
        if (m_error)
            std::rethrow_exception(m_error);
        if constexpr (!std::is_void_v<T>)
            return std::move(*m_value);
    }

private:
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> m_value;
    std::exception_ptr m_error;
};

} // namespace tolvane
