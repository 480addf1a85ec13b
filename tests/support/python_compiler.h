#pragma once

// One python3 for a whole test run that compiles generated programs: each
// goes in as "<length>\n<bytes>" and gets one line back, "ok", what the
// compiler said ("error ..."), or "clash NAME" for a program that compiles
// but defines a member of its class twice (a widget that replaces another,
// a variable or a method), assigns one Python keeps for itself
// (self.__class__), or hides a module the constructor may use behind the
// window's parameter. Members are compared as Python compares them: the
// parser gives their NFKC form, the class mangles __names.
// QUILLFORM_PYTHON names the python3.

#include <csignal>
#include <cstdio>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

class PythonCompiler {
public:
    PythonCompiler()
    {
        std::signal(SIGPIPE, SIG_IGN);
        int toChild[2];
        int fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
        posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
        posix_spawn_file_actions_addclose(&actions, toChild[1]);
        posix_spawn_file_actions_addclose(&actions, fromChild[0]);
        static const char script[] =
            "import ast, sys\n"
            "def mangled(name):\n"
            "    if name.startswith('__') and not name.endswith('__'):\n"
            "        return '_Quillform' + name\n"
            "    return name\n"
            "def clash(program):\n"
            "    tree = ast.parse(program)\n"
            "    body = next(n for n in tree.body if isinstance(n, ast.ClassDef)).body\n"
            "    members = [mangled(f.name) for f in body if isinstance(f, ast.FunctionDef)]\n"
            "    init = next(f for f in body if isinstance(f, ast.FunctionDef) and f.name == '__init__')\n"
            "    parameter = mangled(init.args.args[1].arg)\n"
            "    if parameter in ('self', 'tk', 'time', 'threading', 'messagebox'):\n"
            "        return parameter\n"
            "    for line in init.body:\n"
            "        if isinstance(line, ast.Assign):\n"
            "            for t in line.targets:\n"
            "                if isinstance(t, ast.Attribute) and isinstance(t.value, ast.Name) \\\n"
            "                        and t.value.id == 'self':\n"
            "                    members.append(mangled(t.attr))\n"
            "    seen = {'__class__', '__dict__', '__weakref__'}\n"
            "    for m in members:\n"
            "        if m in seen:\n"
            "            return m\n"
            "        seen.add(m)\n"
            "    return ''\n"
            "src, out = sys.stdin.buffer, sys.stdout\n"
            "while True:\n"
            "    header = src.readline()\n"
            "    if not header:\n"
            "        break\n"
            "    program = src.read(int(header))\n"
            "    try:\n"
            "        compile(program, 'generated', 'exec')\n"
            "        met = clash(program)\n"
            "        out.write('clash ' + met + '\\n' if met else 'ok\\n')\n"
            "    except Exception as e:\n"
            "        out.write(('error ' + repr(e)).replace('\\n', ' ') + '\\n')\n"
            "    out.flush()\n";
        std::string python = QUILLFORM_PYTHON;
        std::string dashC = "-c";
        std::string code = script;
        char* argv[] = {python.data(), dashC.data(), code.data(), nullptr};
        const int spawned = posix_spawn(&pid_, python.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(toChild[0]);
        close(fromChild[1]);
        if (spawned != 0) {
            close(toChild[1]);
            close(fromChild[0]);
            pid_ = -1;
            return;
        }
        in_ = fdopen(toChild[1], "wb");
        out_ = fdopen(fromChild[0], "rb");
    }

    ~PythonCompiler()
    {
        if (in_)
            std::fclose(in_);
        if (out_)
            std::fclose(out_);
        if (pid_ > 0)
            waitpid(pid_, nullptr, 0);
    }

    bool running() const { return in_ && out_; }

    // "ok", or why not: "error ..." or "clash NAME".
    std::string compile(const std::string& program)
    {
        if (!running())
            return "no python";
        std::fprintf(in_, "%zu\n", program.size());
        std::fwrite(program.data(), 1, program.size(), in_);
        std::fflush(in_);
        std::string reply;
        for (int c = std::fgetc(out_); c != EOF && c != '\n'; c = std::fgetc(out_))
            reply.push_back(static_cast<char>(c));
        return reply.empty() ? "python gave no answer" : reply;
    }

private:
    pid_t pid_ = -1;
    FILE* in_ = nullptr;
    FILE* out_ = nullptr;
};
