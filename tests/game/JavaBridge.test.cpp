/*
 * Checks how calls to static Java methods are described, matched and refused. JniSignature turns
 * the signature text into parameter and return kinds; JavaBridge holds the arguments against them
 * and passes a fitting call to the installed host. The outcomes differ in their trace: a method
 * that is not found fails silently, while arguments or a return kind that do not fit fail with a
 * log line. The fixture collects those lines so that the tests can tell the two apart.
 */
#include "platform/java/JavaBridge.h"
#include "engine/base/Log.h"
#include "platform/java/DesktopJavaHost.h"
#include "platform/java/JniSignature.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::JavaReturn;
using platform::JavaType;
using platform::JniSignature;

// An array counts as one parameter of kind Other, however deep: "[F" and "[[Ljava/lang/String;"
// each give one entry. As a return type an array is an Object, whereas a long, "J", is
// OtherPrimitive.
TEST(JniSignature, ReadsParametersAndReturnKinds) {
    const struct {
        const char* text;
        std::vector<JavaType> parameters;
        JavaReturn returns;
    } cases[] = {
        {"()V", {}, JavaReturn::Void},
        {"(Ljava/lang/String;)V", {JavaType::String}, JavaReturn::Void},
        {"(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;", {JavaType::String, JavaType::String},
         JavaReturn::String},
        {"()Lcom/snugglepaws/gala/snugglepawsgala;", {}, JavaReturn::Object},
        {"(I[FLjava/lang/Object;)Z", {JavaType::Int, JavaType::Other, JavaType::Other}, JavaReturn::Boolean},
        {"(IFZLjava/lang/String;J)V",
         {JavaType::Int, JavaType::Float, JavaType::Boolean, JavaType::String, JavaType::Other}, JavaReturn::Void},
        {"([[Ljava/lang/String;)I", {JavaType::Other}, JavaReturn::Int},
        {"()[I", {}, JavaReturn::Object},
        {"()J", {}, JavaReturn::OtherPrimitive},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = JniSignature::parse(c.text);
        // Asserted and not just expected, because the lines below dereference the result.
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->parameters, c.parameters);
        EXPECT_EQ(parsed->returns, c.returns);
    }
    // Among the refused texts are void as a parameter, a class with an empty name, a class without
    // its closing semicolon, text after the return type, and an array with no element type.
    for (const char* bad :
         {"", "V", "()", "(", "(V)V", "(L;)V", "(Ljava/lang/String)V", "()VV", "(I", "()[", "()Q", "(X)V"}) {
        EXPECT_FALSE(JniSignature::parse(bad)) << bad;
    }
}

// Gives each test a fresh desktop host and a list of the log lines. Both the host and the sink are
// process-wide, and the sink points into the fixture, so TearDown has to take them away again.
class JavaBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setLogSink([this](const std::string& line) { logged.push_back(line); });
        auto desktop = std::make_unique<platform::DesktopJavaHost>();
        host = desktop.get();
        platform::JavaBridge::setHost(std::move(desktop));
    }
    void TearDown() override {
        platform::JavaBridge::setHost(nullptr);
        engine::setLogSink({});
    }

    platform::DesktopJavaHost* host = nullptr;
    std::vector<std::string> logged;
};

TEST_F(JavaBridgeTest, FindsMethodsByClassNameAndSignatureOnly) {
    std::vector<std::string> received;
    host->registerMethod("a/B", "greet", "(Ljava/lang/String;)Ljava/lang/String;",
                         [&](const std::vector<std::string>& args) {
                             received = args;
                             return "hello " + args.at(0);
                         });
    EXPECT_EQ(platform::JavaBridge::callStaticStringMethod("a/B", "greet", "(Ljava/lang/String;)Ljava/lang/String;",
                                                           {"pets"}),
              "hello pets");
    EXPECT_EQ(received, std::vector<std::string>{"pets"});
    // The method returns a string, yet the plain call accepts it and just reports that it was
    // found.
    EXPECT_TRUE(
        platform::JavaBridge::callStaticMethod("a/B", "greet", "(Ljava/lang/String;)Ljava/lang/String;", {"again"}));
    // Same class and name, but another return type makes it another method. Here and for the class
    // "a/C" the lookup fails without a log line.
    EXPECT_FALSE(platform::JavaBridge::callStaticMethod("a/B", "greet", "(Ljava/lang/String;)V", {"x"}));
    EXPECT_FALSE(
        platform::JavaBridge::callStaticMethod("a/C", "greet", "(Ljava/lang/String;)Ljava/lang/String;", {"x"}));
    EXPECT_TRUE(logged.empty());
}

TEST_F(JavaBridgeTest, RefusesArgumentsThatDoNotFitTheSignatureWithALogLine) {
    int calls = 0;
    host->registerMethod("a/B", "take", "(I)V", [&](const std::vector<std::string>&) {
        ++calls;
        return std::string();
    });
    host->registerMethod("a/B", "one", "(Ljava/lang/String;)V", [&](const std::vector<std::string>&) {
        ++calls;
        return std::string();
    });
    // The text "5" is not converted to an int. Together with one argument too few, one too many,
    // and a string wanted from a void method, that makes four refusals, each with its own line and
    // none reaching a handler.
    EXPECT_FALSE(platform::JavaBridge::callStaticMethod("a/B", "take", "(I)V", {"5"}));
    EXPECT_FALSE(platform::JavaBridge::callStaticMethod("a/B", "one", "(Ljava/lang/String;)V", {}));
    EXPECT_FALSE(platform::JavaBridge::callStaticMethod("a/B", "one", "(Ljava/lang/String;)V", {"a", "b"}));
    EXPECT_FALSE(platform::JavaBridge::callStaticStringMethod("a/B", "one", "(Ljava/lang/String;)V", {"a"}));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(logged.size(), 4u);
}

TEST_F(JavaBridgeTest, PassesIntsFloatsAndBooleansOnlyWhereTheSignatureNamesThem) {
    std::vector<std::string> received;
    host->registerMethod("a/B", "play", "(ILjava/lang/String;ZF)V", [&](const std::vector<std::string>& args) {
        received = args;
        return std::string();
    });
    // The host receives the arguments as text: 3 becomes "3", true becomes "true" and 0.5 becomes
    // "0.5".
    EXPECT_TRUE(platform::JavaBridge::callStaticMethod("a/B", "play", "(ILjava/lang/String;ZF)V",
                                                       {3, "a b.mp3", true, 0.5F}));
    EXPECT_EQ(received, (std::vector<std::string>{"3", "a b.mp3", "true", "0.5"}));
    EXPECT_TRUE(logged.empty());
    // Each argument of the wrong kind for its place: refused before the host sees it.
    EXPECT_FALSE(platform::JavaBridge::callStaticMethod("a/B", "play", "(ILjava/lang/String;ZF)V",
                                                        {true, "a b.mp3", true, 0.5F}));
    // An int 1 does not pass for a boolean.
    EXPECT_FALSE(platform::JavaBridge::callStaticMethod("a/B", "play", "(ILjava/lang/String;ZF)V",
                                                        {3, "a b.mp3", 1, 0.5F}));
    // Nor is an int 1 widened to a float, though C++ would do so; callers have to write a float.
    EXPECT_FALSE(platform::JavaBridge::callStaticMethod("a/B", "play", "(ILjava/lang/String;ZF)V",
                                                        {3, "a b.mp3", true, 1}));
    EXPECT_EQ(logged.size(), 3u);
}

TEST_F(JavaBridgeTest, WithoutAHostEveryCallFindsNothing) {
    // With no host, both kinds of call give an empty or false result and log nothing, so code can
    // call the bridge on a platform without Java.
    platform::JavaBridge::setHost(nullptr);
    EXPECT_FALSE(platform::JavaBridge::hasHost());
    EXPECT_FALSE(platform::JavaBridge::callStaticMethod("a/B", "any", "()V"));
    EXPECT_FALSE(platform::JavaBridge::callStaticStringMethod("a/B", "any", "()Ljava/lang/String;"));
    EXPECT_TRUE(logged.empty());
}

} // namespace
