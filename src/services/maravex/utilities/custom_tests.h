#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/analytics/parameters.h"

/// Checks that a game can run on itself to see whether it has wired the services up.
namespace MX::CustomTestsModule::Scripts {

/// Base of a class that holds such checks.
struct CustomTestClassAttribute {};

/// A check of a function of the type `Method`.
template <class Method>
class CustomTestMethodAttribute {
public:
    using MethodInfo = std::function<Method>;

    explicit CustomTestMethodAttribute(std::string testName) : TestName(std::move(testName)) {}
    virtual ~CustomTestMethodAttribute() = default;

    std::string TestName;
    bool IsFailSafe = false;
    bool IsExceptionSafe = false;

    bool RunTest(const MethodInfo& methodInfo, std::string& message, bool& threwException) {
        threwException = false;
        try {
            return TestImplementation(methodInfo, message);
        } catch (const std::exception& error) {
            threwException = true;
            message = "[ThrewException]" + InnerMessage(error);
            return false;
        }
    }

protected:
    virtual bool TestImplementation(const MethodInfo& methodInfo, std::string& message) = 0;

private:
    static std::string InnerMessage(const std::exception& error) {
        try {
            std::rethrow_if_nested(error);
        } catch (const std::exception& inner) {
            return inner.what();
        }
        return error.what();
    }
};

/// Passes when the function gives `ExpectedOutput` for `Input`. A member function comes bound to its target.
template <class Result, class... Args>
class InputOutputTestAttribute final : public CustomTestMethodAttribute<Result(Args...)> {
public:
    InputOutputTestAttribute(std::string testName, std::tuple<Args...> input, Result expectedOutput)
        : CustomTestMethodAttribute<Result(Args...)>(std::move(testName)),
          Input(std::move(input)),
          ExpectedOutput(std::move(expectedOutput)) {}

    std::tuple<Args...> Input;
    Result ExpectedOutput;

private:
    bool TestImplementation(const std::function<Result(Args...)>& methodInfo, std::string& message) override {
        const bool passed = std::apply(methodInfo, Input) == ExpectedOutput;
        message = passed ? "Successful" : "Failed";
        return passed;
    }
};

/// Passes when the function calls the callback it is given.
template <class Value>
class CallbackTest final : public CustomTestMethodAttribute<void(const std::function<void(Value)>&)> {
    using Base = CustomTestMethodAttribute<void(const std::function<void(Value)>&)>;

public:
    using Base::Base;

private:
    bool TestImplementation(const typename Base::MethodInfo& methodInfo, std::string& message) override {
        bool called = false;
        methodInfo([&called](Value) { called = true; });
        message = called ? "Successful" : "Action is not Invoked! Possibly the partial method is not Implemented!";
        return called;
    }
};

}  // namespace MX::CustomTestsModule::Scripts

namespace Quillbrook::Maravex::Scripts::CustomTests {

/// The checks of the three getters of `InGameAnalyticsProvider`.
struct InGameAnalyticsImplementationTests : MX::CustomTestsModule::Scripts::CustomTestClassAttribute {
    using LevelIndexGettingTest = MX::CustomTestsModule::Scripts::CallbackTest<int>;
    using LevelTagGettingTest = MX::CustomTestsModule::Scripts::CallbackTest<const std::string&>;
    using AdditionalAnalyticsGettingTest = MX::CustomTestsModule::Scripts::CallbackTest<const AnalyticParameters&>;
};

}  // namespace Quillbrook::Maravex::Scripts::CustomTests
