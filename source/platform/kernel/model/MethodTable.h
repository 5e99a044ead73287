#pragma once

#include <string_view>
#include <vector>

class ENTITY;

/// Names a method that can be added to an attribute class at run time, and the class of its arguments.
struct METHOD_ID {
  std::string_view name;
  std::string_view argument_type;

  friend bool operator==(const METHOD_ID&, const METHOD_ID&) = default;
};

/// The base of such a method's arguments.
struct METHOD_ARGS {
  std::string_view type;
};

/// The methods that were added to one class.
class METHOD_TABLE {
public:
  using Function = bool (*)(ENTITY*, const METHOD_ARGS&);

  void add(const METHOD_ID& id, Function function) { methods_.push_back({id, function}); }

  /// Null when the table has no such method, or the arguments are not of its type.
  Function find(const METHOD_ID& id, const METHOD_ARGS& arguments) const {
    for (const Method& method : methods_) {
      if (method.id == id && id.argument_type == arguments.type) return method.function;
    }
    return nullptr;
  }

private:
  struct Method {
    METHOD_ID id;
    Function function;
  };

  std::vector<Method> methods_;
};
