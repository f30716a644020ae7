#pragma once

#include <map>
#include <memory>
#include <span>
#include <unordered_set>

#include "library/functional/option.h"

namespace library {

/// Entries filed under paths, as files are under folders. Each branch carries a `BranchData`.
template <class Entry, class Segment, class BranchData>
class Tree {
 public:
  class Branch;

  /// What the root and the branches share.
  class NodeBase {
   public:
    uint32_t branchesCount() const { return static_cast<uint32_t>(branches.size()); }
    uint32_t valuesCount() const { return static_cast<uint32_t>(values.size()); }
    /// The node's own entries.
    const auto& allValues() const { return values; }
    /// The entries here and anywhere below.
    uint32_t nestedCount() const {
      uint32_t count = valuesCount();
      for (const auto& [segment, branch] : branches) count += branch->nestedCount();
      return count;
    }
    /// From this node and its direct children only. Branches stay, even empty ones.
    void removeValue(Entry entry) {
      for (const auto& [segment, branch] : branches) branch->values.erase(entry);
      values.erase(entry);
    }

    std::map<Segment, std::unique_ptr<Branch>> branches;
    std::unordered_set<Entry, Hasher, Equality> values;

   protected:
    void VisitContents(auto& context, const auto& result, auto& before, auto& after, auto& for_value) const {
      for (const auto& [segment, branch] : branches) {
        branch->visit(context, segment, before, after, for_value, result);
      }
      for (const Entry& entry : values) for_value(entry, context, result);
    }
  };
  using INode = NodeBase;

  /// A node below the root.
  class Branch : public NodeBase {
   public:
    explicit Branch(BranchData data) : data(std::move(data)) {}

    /// As `Root::visit`, for the branch that `segment` leads to.
    template <class Result>
    void visit(auto&& context, const Segment& segment, auto&& before, auto&& after, auto&& for_value,
               const Result& parent_result) const {
      const Result result = before(segment, context, *this, parent_result);
      this->VisitContents(context, result, before, after, for_value);
      after(segment, context, *this, result);
    }

    BranchData data;
  };

  /// The owner of a tree.
  class Root : public NodeBase {
   public:
    /// Walks depth first: a node's branches by rising segment, then its entries. What a "before" callback
    /// gives is handed to the node's branches, its entries and its "after" callback.
    ///
    ///     before_root(context, root)                      after_root(context, result, root)
    ///     before_branch(segment, context, branch, above)  after_branch(segment, context, branch, result)
    ///     for_value(entry, context, result)
    void visit(auto&& context, auto before_root, auto after_root, auto before_branch, auto after_branch,
               auto for_value) const {
      const auto result = before_root(context, *this);
      this->VisitContents(context, result, before_branch, after_branch, for_value);
      after_root(context, result, *this);
    }
  };

  /// `create_branch_data(entry, path)` is called for each branch by the first entry that passes through it.
  /// The path ends with that branch, and is valid during the call only.
  static Root create(const auto& entries, auto get_path_segments, auto create_branch_data) {
    Root root;
    std::vector<Segment> path;
    for (const Entry& entry : entries) {
      NodeBase* node = &root;
      path.clear();
      for (const auto& segment : get_path_segments(entry)) {
        path.emplace_back(segment);
        std::unique_ptr<Branch>& branch = node->branches[path.back()];
        if (!branch)
          branch = std::make_unique<Branch>(create_branch_data(entry, std::span<const Segment>(path)));
        node = branch.get();
      }
      node->values.insert(entry);
    }
    return root;
  }
};

namespace TreeFn {

/// `Tree::create`, with the types deduced.
template <class Entries, class GetPath, class CreateData>
auto create(const Entries& entries, GetPath get_path_segments, CreateData create_branch_data) {
  using Entry = std::ranges::range_value_t<Entries>;
  using Segment = std::ranges::range_value_t<ResultOf<GetPath, Entry>>;
  using BranchData = ResultOf<CreateData, Entry, std::span<const Segment>>;
  return Tree<Entry, Segment, BranchData>::create(entries, get_path_segments, create_branch_data);
}

}  // namespace TreeFn
}  // namespace library
