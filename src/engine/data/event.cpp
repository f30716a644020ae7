/*
 * Reads, copies and runs the calls that data binds to events. Read settles target, operation and
 * argument while the document loads, so Call has nothing left to parse, and Copy gives a clone a
 * binding of its own.
 */
#include "engine/data/event.h"

namespace engine {

void EventBinding::Call() const {
  // The owner is looked up at each call, because the binding keeps a handle and the operation's
  // description, not a raw object pointer.
  if (target) operation->call(FindOperation(target->Reflect(), operation->name).owner, argument.get());
}

void Codec<EventBinding>::Read(EventBinding& binding, const Node& node, const ReadContext& context) {
  node.AllowKeys({"target", "call", "argument"});
  if (!context.references) node.Fail("this document cannot bind events");
  const std::string& name = node.At("call").Scalar();
  const auto has_operation = [&name](const Object& object) {
    return !!FindOperation(object.Reflect(), name);
  };
  binding.target = context.references->Resolve(node.At("target"), has_operation, "operation " + name);
  binding.operation = FindOperation(binding.target->Reflect(), name).info;

  if (binding.operation->argument_type) {
    binding.argument = binding.operation->make_argument();
    binding.operation->argument_type->read(binding.argument.get(), node.At("argument"), context);
  } else if (const Node* argument = node.Find("argument")) {
    argument->Fail(name + " takes no argument");
  }
}

void Codec<EventBinding>::Copy(EventBinding& to, const EventBinding& from, const CloneMap& copies) {
  CopyValue(to.target, from.target, copies);
  to.operation = from.operation;
  if (!from.argument) return;
  // A fresh argument keeps the clone from sharing the original's through the shared_ptr.
  to.argument = from.operation->make_argument();
  from.operation->argument_type->copy(to.argument.get(), from.argument.get(), copies);
}

}  // namespace engine
