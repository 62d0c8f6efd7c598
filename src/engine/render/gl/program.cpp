/*
 * Builds GL programs from shader files and remembers where their uniforms are. The constructor
 * expands each stage's source, compiles and attaches it, then links; a failure at either step
 * throws a FatalError with the first line of the driver's log. Location asks GL for a uniform once
 * and answers from its map after that.
 */
#include <sstream>

#include "engine/app/assets.h"
#include "engine/base/errors.h"
#include "engine/render/gl/device.h"

namespace Gl {
namespace {

/// A shader file with each `#include NAME` line replaced by that file.
std::string ReadSource(const std::string& file) {
    constexpr std::string_view kInclude = "#include ";
    std::istringstream lines(Assets::Read("shaders/" + file));
    std::string source;
    for (std::string line; std::getline(lines, line);) {
        // The directive must start its line, and all that follows is taken as the file name.
        // Recursion resolves nested includes.
        source += line.starts_with(kInclude) ? ReadSource(line.substr(kInclude.size())) : line + '\n';
    }
    return source;
}

[[noreturn]] void ThrowBuildFailure(const std::string& name, GLuint id, decltype(&glGetShaderInfoLog) getLog) {
    std::array<char, 512> log{};
    getLog(id, log.size(), nullptr, log.data());
    const std::string text = log.data();
    throw FatalError("cannot build shader " + name + ": " + text.substr(0, text.find('\n')));
}

GLuint AttachStage(GLuint program, GLenum stage, const std::string& file, const std::string& defines) {
    // GLSL wants the version on the first line, so the defines can only come after it.
    const std::string source = "#version 300 es\nprecision highp float;\n" + defines + ReadSource(file);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) ThrowBuildFailure(file, shader, glGetShaderInfoLog);
    glAttachShader(program, shader);
    // While attached, the shader is only marked for deletion; it goes once the constructor
    // detaches it.
    glDeleteShader(shader);
    return shader;
}

}  // namespace

Program::Program(const std::string& name, const std::string& defines) : _id(glCreateProgram()) {
    const GLuint stages[] = {AttachStage(_id, GL_VERTEX_SHADER, name + ".vert", defines),
                             AttachStage(_id, GL_FRAGMENT_SHADER, name + ".frag", defines)};
    glLinkProgram(_id);
    // This lets the driver free what it compiled them from.
    for (const GLuint stage : stages) glDetachShader(_id, stage);
    GLint linked = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    if (!linked) ThrowBuildFailure(name, _id, glGetProgramInfoLog);
}

GLint Program::Location(const std::string& name) {
    // The -1 for an unused uniform is cached too, and GL ignores writes to it.
    const auto [entry, isNew] = _locations.try_emplace(name);
    if (isNew) entry->second = glGetUniformLocation(_id, name.c_str());
    return entry->second;
}

}  // namespace Gl
