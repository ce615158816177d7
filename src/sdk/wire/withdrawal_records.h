#pragma once

#include "sdk/wire/envelope.h"

/// Values of `PaymentProviderItem::type`.
namespace AmountType {
inline constexpr int fixed = 1;
inline constexpr int typed = 2;
}  // namespace AmountType

/// Values of an order's `status`.
namespace OrderStatus {
inline constexpr int completed = 1;
inline constexpr int underReview = 2;
}  // namespace OrderStatus

struct AccountNo {
  /// "TEXT", "PHONE_NUMBER", "EMAIL" or "NUMBER".
  std::string inputType;
  std::string displayText;
};
BOOST_DESCRIBE_STRUCT(AccountNo, (), (inputType, displayText))

struct FullName {
  /// "t" when the form must ask for it.
  std::string require;
  std::string displayText;
};
BOOST_DESCRIBE_STRUCT(FullName, (), (require, displayText))

struct DocumentType {
  std::string showName;
  std::string requestValue;
};
BOOST_DESCRIBE_STRUCT(DocumentType, (), (showName, requestValue))

struct DocumentId {
  std::string inputType;
  std::string displayText;
};
BOOST_DESCRIBE_STRUCT(DocumentId, (), (inputType, displayText))

struct Document {
  std::string require;
  std::vector<DocumentType> documentType;
  std::optional<DocumentId> documentId;
};
BOOST_DESCRIBE_STRUCT(Document, (), (require, documentType, documentId))

/// What a provider needs to know of the payee.
struct InputParams {
  AccountNo accountNo;
  FullName fullName;
  Document document;
};
BOOST_DESCRIBE_STRUCT(InputParams, (), (accountNo, fullName, document))

/// One amount that can be withdrawn.
struct PaymentProviderItem {
  int id = 0;
  float amount = 0;
  int coin = 0;
  std::string currencyCode;
  int remainTimes = 0;
  int allTimes = 0;
  float commissionAmount = 0;
  int commissionCoin = 0;
  int commissionSwitch = 0;
  int maxWithdrawalAmount = 0;
  int minWithdrawalAmount = 0;
  int type = 0;
};
BOOST_DESCRIBE_STRUCT(PaymentProviderItem, (),
                      (id, amount, coin, currencyCode, remainTimes, allTimes, commissionAmount,
                       commissionCoin, commissionSwitch, maxWithdrawalAmount, minWithdrawalAmount, type))

/// One provider.
struct PaymentProviders {
  int id = 0;
  std::string name = "PayerMax";
  std::string logoUrl = "PayerMax";
  std::string accountNoType;
  InputParams inputParams;
  std::vector<PaymentProviderItem> items;
};
BOOST_DESCRIBE_STRUCT(PaymentProviders, (), (id, name, logoUrl, accountNoType, inputParams, items))

struct WithdrawalInfoData {
  float udAmount = 0;
  float udAvailableAmount = 0;
  float udPendingAmount = 0;
  int udCoin = 0;
  std::string countryCode;
  std::string currencyCode;
  std::string nationalFlagUrl;
  std::vector<PaymentProviders> paymentProviders;
};
BOOST_DESCRIBE_STRUCT(WithdrawalInfoData, (),
                      (udAmount, udAvailableAmount, udPendingAmount, udCoin, countryCode, currencyCode,
                       nationalFlagUrl, paymentProviders))

struct WithdrawalRequestData {
  int withdrawalType = 0;
  std::string accountNo;
  std::string email;
  std::string fullName;
  std::string documentType;
  std::string documentId;
  int customWithdrawalAmount = 0;
  int paymentProviderId = 0;
  int paymentProviderItemId = 0;
};
BOOST_DESCRIBE_STRUCT(WithdrawalRequestData, (),
                      (withdrawalType, accountNo, email, fullName, documentType, documentId,
                       customWithdrawalAmount, paymentProviderId, paymentProviderItemId))

struct WithdrawalData {
  std::string orderId;
  int reduceCoin = 0;
  int reduceAmount = 0;
  float udAmount = 0;
  int udAvailableAmount = 0;
  int udPendingAmount = 0;
  int udCoin = 0;
  int status = 0;
  std::string currencyCode;
  float commissionAmount = 0;
  int commissionCion = 0;
};
BOOST_DESCRIBE_STRUCT(WithdrawalData, (),
                      (orderId, reduceCoin, reduceAmount, udAmount, udAvailableAmount, udPendingAmount,
                       udCoin, status, currencyCode, commissionAmount, commissionCion))

struct WithdrawalRecordRequestData {
  int pageNum = 0;
  int pageSize = 0;
  int status = 0;
};
BOOST_DESCRIBE_STRUCT(WithdrawalRecordRequestData, (), (pageNum, pageSize, status))

struct WithdrawalRecordData {
  float amount = 0;
  int coin = 0;
  int status = 0;
  std::string createTime;
  int orderId = 0;
  std::string currencyCode;
  int commissionSwitch = 0;
  float commissionAmount = 0;
  int commissionCoin = 0;
  std::string countryCode;
};
BOOST_DESCRIBE_STRUCT(WithdrawalRecordData, (),
                      (amount, coin, status, createTime, orderId, currencyCode, commissionSwitch,
                       commissionAmount, commissionCoin, countryCode))

struct WithdrawalRecordListData {
  std::vector<WithdrawalRecordData> record;
};
BOOST_DESCRIBE_STRUCT(WithdrawalRecordListData, (), (record))

struct WithdrawalOrderQueryRequestData {
  int orderId = 0;
};
BOOST_DESCRIBE_STRUCT(WithdrawalOrderQueryRequestData, (), (orderId))

struct WithdrawalOrderQueryData {
  int orderId = 0;
  int status = 0;
  int coin = 0;
  std::string currencyCode;
  int commissionSwitch = 0;
  float commissionAmount = 0;
  int commissionCoin = 0;
  std::string countryCode;
  float amount = 0;
};
BOOST_DESCRIBE_STRUCT(WithdrawalOrderQueryData, (),
                      (orderId, status, coin, currencyCode, commissionSwitch, commissionAmount,
                       commissionCoin, countryCode, amount))

using WithdrawalInfoResponseData = ResponseOf<WithdrawalInfoData>;
using WithdrawalResponseData = ResponseOf<WithdrawalData>;
using WithdrawalRecordResponseData = ResponseOf<WithdrawalRecordListData>;
using WithdrawalOrderQueryResponseData = ResponseOf<WithdrawalOrderQueryData>;
