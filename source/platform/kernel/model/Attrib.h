#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/kernel/model/Entity.h"
#include "platform/kernel/model/MethodTable.h"

/// An attribute as a file holds it, without the links of its chain.
class ATTRIB_RECORD {
public:
  std::string name;  ///< its classes from the most derived to the base, as in "flag-zavoz-attrib"
  std::vector<std::int32_t> data;

  void write_long(std::int32_t value) { data.push_back(value); }
  /// The next value of the data; zero past their end.
  std::int32_t read_long() { return read_ < data.size() ? data[read_++] : 0; }

private:
  std::size_t read_ = 0;
};

/// The registration of an attribute class. It is made at load and lasts as long as the process.
class restore_def {
public:
  using Restore = std::unique_ptr<ATTRIB> (*)(ATTRIB_RECORD&);
  using FromWord = std::unique_ptr<ATTRIB> (*)(std::uint32_t);

  /// `base` is null for a class right below `ATTRIB`. The one class that gives `fromWord` stands for the word that a
  /// body keeps on each edge: every `EDGE` of a body carries an attribute made by that function.
  restore_def(const char* name, const restore_def* base, Restore restore, FromWord fromWord = nullptr);
  restore_def(const restore_def&) = delete;
  restore_def& operator=(const restore_def&) = delete;

  const char* name() const { return name_; }
  const restore_def* base() const { return base_; }
  int type() const { return type_; }
  /// `ATTRIB` itself is at level 1.
  int level() const { return base_ ? base_->level() + 1 : 2; }
  /// The name of the class's records.
  std::string record_name() const;

private:
  friend std::unique_ptr<ATTRIB> restore_attrib(ATTRIB_RECORD&);
  friend std::unique_ptr<ATTRIB> make_word_attrib(std::uint32_t);

  const char* name_;
  const restore_def* base_;
  Restore restore_;
  FromWord fromWord_;
  const restore_def* earlier_;
  int type_;
};

/// A client's data on an entity.
class ATTRIB : public ENTITY {
public:
  const ENTITY* owner() const { return owner_; }
  const ATTRIB* next() const { return next_.get(); }

  int identity(int level = 0) const override;
  const char* type_name() const { return definition().name(); }
  virtual const restore_def& definition() const = 0;
  virtual std::size_t size() const = 0;

  /// The word that this attribute stands for in a `solid::Polyhedron`, if its class is the one that does.
  virtual std::optional<std::uint32_t> word() const { return std::nullopt; }

  /// Fills an empty record. An override appends its own data to those of its base.
  virtual void save(ATTRIB_RECORD& record) const;
  /// A copy without an owner.
  virtual std::unique_ptr<ATTRIB> make_copy() const = 0;
  virtual bool is_deepcopyable() const { return true; }
  /// False when no class of the attribute has the method.
  virtual bool call_method(const METHOD_ID& id, const METHOD_ARGS& arguments);

  /// The owner is merged with, or replaced by, another entity. By default the attribute stays where it is.
  virtual void merge_owner(ENTITY* other, bool deleteOwner);
  virtual void replace_owner(ENTITY* other, bool replace);

  /// Hands an attribute that has an owner to another one.
  void move(ENTITY* newOwner) { newOwner->attach(owner_->detach(*this)); }
  /// Deletes an attribute that has an owner.
  void lose() { owner_->detach(*this); }

protected:
  ATTRIB() : ENTITY(ATTRIB_TYPE) {}

private:
  friend class ENTITY;

  ENTITY* owner_ = nullptr;
  std::unique_ptr<ATTRIB> next_;
};

/// The first attribute of an entity whose classes at levels 2 and 3 have the given types; `NO_TYPE` matches any.
const ATTRIB* find_attrib(const ENTITY* owner, int type, int subtype = NO_TYPE);

/// A new attribute without an owner, or null when no class has registered the record's name.
std::unique_ptr<ATTRIB> restore_attrib(ATTRIB_RECORD& record);

/// The attribute that stands for an edge's word, or null when no class has registered for that.
std::unique_ptr<ATTRIB> make_word_attrib(std::uint32_t word);
